local root = {
	plistName = "default/ws_chibang_default_right_1.plist",
	frames = {
		{
			frameName = "ws_chibang_default_right_1_01.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_1_02.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_1_03.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_1_04.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_1_05.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_1_06.png",
			posX = 315.96,
			posY = 58.80,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root