local root = {
	plistName = "qiangzhuang/h_qiangzhuang_left_2.plist",
	delay = 0.05,
	width = 578.00,
	height = 288.00,
	frames = {
		{
			frameName = "h_qiangzhuang_left_2_01.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_left_2_02.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_left_2_03.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_left_2_04.png",
			posX = -72.23,
			posY = -5.58,
			scale = 1.02,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_left_2_05.png",
			posX = -82.46,
			posY = -11.16,
			scale = 1.04,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_left_2_06.png",
			posX = -92.69,
			posY = -16.74,
			scale = 1.06,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_left_2_07.png",
			posX = -102.92,
			posY = -22.32,
			scale = 1.08,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_left_2_08.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root