local root = {
	plistName = "default/ws_chibang_default_left_2.plist",
	frames = {
		{
			frameName = "ws_chibang_default_left_2_01.png",
			posX = -172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_left_2_02.png",
			posX = -172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_left_2_03.png",
			posX = -172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_left_2_04.png",
			posX = -185.20,
			posY = 9.30,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_left_2_05.png",
			posX = -182.25,
			posY = 6.37,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_left_2_06.png",
			posX = -211.60,
			posY = -2.10,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_left_2_07.png",
			posX = -224.80,
			posY = -7.80,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_left_2_08.png",
			posX = -172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root