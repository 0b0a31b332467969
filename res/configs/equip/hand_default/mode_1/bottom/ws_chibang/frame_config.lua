local root = {
	plistName = "default/ws_chibang_default_bottom_1.plist",
	frames = {
		{
			frameName = "ws_chibang_default_bottom_1_01.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_1_02.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_1_03.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_1_04.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_1_05.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_1_06.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_1_07.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_1_08.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_1_09.png",
			posX = 46.96,
			posY = -125.61,
			scale = 1.12,
			rotation = 6.00
		}
	}
}
return root