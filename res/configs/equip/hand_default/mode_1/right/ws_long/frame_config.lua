local root = {
	plistName = "default/ws_long_default_right_1.plist",
	frames = {
		{
			frameName = "ws_long_default_right_1_01.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_1_02.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_1_03.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_1_04.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_1_05.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_1_06.png",
			posX = 319.26,
			posY = 55.50,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root