local root = {
	plistName = "default/ws_kulou_default_left_2.plist",
	frames = {
		{
			frameName = "ws_kulou_default_left_2_01.png",
			posX = -170.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_left_2_02.png",
			posX = -170.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_left_2_03.png",
			posX = -170.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_left_2_04.png",
			posX = -183.67,
			posY = 7.77,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_left_2_05.png",
			posX = -180.69,
			posY = 4.81,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_left_2_06.png",
			posX = -210.01,
			posY = -3.69,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_left_2_07.png",
			posX = -223.18,
			posY = -9.42,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_left_2_08.png",
			posX = -170.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root