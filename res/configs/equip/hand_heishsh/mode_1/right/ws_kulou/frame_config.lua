local root = {
	plistName = "default/ws_kulou_default_right_1.plist",
	frames = {
		{
			frameName = "ws_kulou_default_right_1_01.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_1_02.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_1_03.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_1_04.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_1_05.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_1_06.png",
			posX = 317.61,
			posY = 57.15,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root