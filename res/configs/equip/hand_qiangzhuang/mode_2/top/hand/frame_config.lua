local root = {
	plistName = "qiangzhuang/h_qiangzhuang_top_2.plist",
	delay = 0.05,
	width = 290.00,
	height = 180.00,
	frames = {
		{
			frameName = "h_qiangzhuang_top_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_top_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_top_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_top_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_top_2_05.png",
			posX = -7.44,
			posY = 13.02,
			scale = 1.02,
			rotation = 1.86
		},
		{
			frameName = "h_qiangzhuang_top_2_06.png",
			posX = -14.88,
			posY = 26.04,
			scale = 1.04,
			rotation = 3.72
		},
		{
			frameName = "h_qiangzhuang_top_2_07.png",
			posX = -22.32,
			posY = 39.06,
			scale = 1.06,
			rotation = 5.58
		},
		{
			frameName = "h_qiangzhuang_top_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root